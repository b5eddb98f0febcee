<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>A full featured, advanced, multi-threaded, multi-segment
 download manager and accelerator</source>
        <translation>Um gerenciador e acelerador de downloads completo e avançado,
 com múltiplas threads e múltiplos segmentos</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Homepage&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.kestrune.org/&quot;&gt;Página inicial&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copyright (C) The KestRune developers</source>
        <translation>Copyright (C) Os desenvolvedores do KestRune</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Developers&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune team&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Translations&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The KestRune translators&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Built with&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;The Qt toolkit&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Desenvolvedores&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;A equipe do KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Traduções&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Os tradutores do KestRune&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Feito com&lt;/b&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;O toolkit Qt&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;KestRune is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.&lt;/p&gt;&lt;p&gt;It uses the Qt toolkit, available under the GNU Lesser General Public License version 3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O KestRune é distribuído na esperança de que seja útil, mas SEM NENHUMA GARANTIA; sem mesmo a garantia implícita de COMERCIABILIDADE ou ADEQUAÇÃO A UMA FINALIDADE ESPECÍFICA.&lt;/p&gt;&lt;p&gt;Ele usa o toolkit Qt, disponível sob a GNU Lesser General Public License versão 3.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>AddMirrorDialog</name>
    <message>
        <source>Add Mirror URL&apos;s</source>
        <translation>Adicionar URLs espelho</translation>
    </message>
    <message>
        <source>Each link should be on a separate line.
 Make sure all links refer to the same file else downloaded file will get corrupted.</source>
        <translation>Cada link deve ficar em uma linha separada.
 Certifique-se de que todos os links apontam para o mesmo arquivo, senão o arquivo baixado ficará corrompido.</translation>
    </message>
</context>
<context>
    <name>AddSite</name>
    <message>
        <source>Add Site</source>
        <translation>Adicionar site</translation>
    </message>
    <message>
        <source>Website :</source>
        <translation>Site :</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>example.com</translation>
    </message>
    <message>
        <source>Username :</source>
        <translation>Usuário :</translation>
    </message>
    <message>
        <source>Password :</source>
        <translation>Senha :</translation>
    </message>
    <message>
        <source>Cookies :</source>
        <translation>Cookies :</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[opcional]</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AuthenticationDialog</name>
    <message>
        <source>Authentication Required</source>
        <translation>Autenticação necessária</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Authentication Failed!</source>
        <translation>Falha na autenticação!</translation>
    </message>
</context>
<context>
    <name>BatchDownload</name>
    <message>
        <source>Batch Download</source>
        <translation>Download em lote</translation>
    </message>
    <message>
        <source>Total Links :</source>
        <translation>Total de links :</translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :</source>
        <translation>Máximo de downloads simultâneos :</translation>
    </message>
    <message>
        <source>Batch Download :</source>
        <translation>Download em lote :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>http://www.example.com/file*.flv</source>
        <translation>http://www.example.com/file*.flv</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Dígitos:</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Adicionar URL do Youtube</translation>
    </message>
    <message>
        <source>https://www.youtube.com/watch?v=xxxxxxxxxxx</source>
        <translation>https://www.youtube.com/watch?v=xxxxxxxxxxx</translation>
    </message>
    <message>
        <source>Parse</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Filters :</source>
        <translation>Filtros :</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compactados</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Total de links: </translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL inválida!</translation>
    </message>
    <message>
        <source>Parsing</source>
        <translation>Analisando</translation>
    </message>
    <message>
        <source>The pattern gives too many links!</source>
        <translation>O padrão gera links demais!</translation>
    </message>
    <message>
        <source>Too many links! The first %1 are shown.</source>
        <translation>Links demais! Os primeiros %1 são exibidos.</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the downloads in the queue instead of starting them</comment>
        <translation>Enfileirar</translation>
    </message>
</context>
<context>
    <name>BrowserIntegSetDialog</name>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Configuração da integração com navegadores</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;In order to integrate KestRune download manager with Firefox, Google Chrome and Opera you need to install the respective browser extensions. Clicking on the buttons below will take you to the download page of each extension.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;In order to prevent KestRune from taking over the download after installation of extensions, just press hold &amp;quot;F&amp;quot; or &amp;quot;Insert&amp;quot; key.&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;Para integrar o gerenciador de downloads KestRune ao Firefox, Google Chrome e Opera, você precisa instalar as extensões correspondentes. Os botões abaixo levam à página de download de cada extensão.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;br /&gt;&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;&lt;b&gt;Para impedir que o KestRune assuma um download depois de instalar as extensões, basta manter pressionada a tecla &amp;quot;F&amp;quot; ou &amp;quot;Insert&amp;quot;.&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Edge</translation>
    </message>
</context>
<context>
    <name>ButtonWords</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DownInfoDialog</name>
    <message>
        <source>Download Information</source>
        <translation>Informações do download</translation>
    </message>
    <message>
        <source>Icon not available</source>
        <translation>Ícone indisponível</translation>
    </message>
    <message>
        <source>Download Information :</source>
        <translation>Informações do download :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referenciador:</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>DownloadNetworkManager</name>
    <message>
        <source>The proxy set for %1 cannot be used</source>
        <translation>O proxy definido para %1 não pode ser usado</translation>
    </message>
</context>
<context>
    <name>DownloadSegment</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Espaço em disco insuficiente!</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Erro de arquivo!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>SSL error: </source>
        <translation>Erro SSL: </translation>
    </message>
    <message>
        <source>Redirect without a target (HTTP %1)</source>
        <translation>Redirecionamento sem destino (HTTP %1)</translation>
    </message>
    <message>
        <source>Unsupported redirect target: %1</source>
        <translation>Destino de redirecionamento não suportado: %1</translation>
    </message>
    <message>
        <source> (Retry Attempt: </source>
        <translation> (Tentativa: </translation>
    </message>
    <message>
        <source>Paused... (Retry Attempts exceeded: </source>
        <translation>Pausado... (Tentativas esgotadas: </translation>
    </message>
    <message>
        <source>Retrying ...</source>
        <translation>Tentando novamente ...</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Sem resposta do servidor</translation>
    </message>
    <message>
        <source>The server did not finish its headers in time</source>
        <translation>O servidor não terminou de enviar os cabeçalhos a tempo</translation>
    </message>
</context>
<context>
    <name>DownloadThread</name>
    <message>
        <source>Unable to create file!</source>
        <translation>Não foi possível criar o arquivo!</translation>
    </message>
    <message>
        <source>Insufficient disk space!</source>
        <translation>Espaço em disco insuficiente!</translation>
    </message>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>0 KB/s</source>
        <translation>0 KB/s</translation>
    </message>
    <message>
        <source>File Missing!</source>
        <translation>Arquivo ausente!</translation>
    </message>
    <message>
        <source>Resume not supported by the server</source>
        <translation>O servidor não suporta retomada</translation>
    </message>
    <message>
        <source>Too many redirects!</source>
        <translation>Redirecionamentos demais!</translation>
    </message>
    <message>
        <source>Unable to read the file: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>0 bytes</source>
        <translation>0 bytes</translation>
    </message>
    <message>
        <source> (no resume support)</source>
        <translation> (sem suporte a retomada)</translation>
    </message>
    <message>
        <source>File error!</source>
        <translation>Erro de arquivo!</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Pronto!</translation>
    </message>
    <message>
        <source>The file keeps changing on the server</source>
        <translation>O arquivo continua mudando no servidor</translation>
    </message>
    <message>
        <source>A folder on the way to the file is a link made by another user: nothing was written!</source>
        <translation>Uma pasta no caminho até o arquivo é um link criado por outro usuário: nada foi gravado!</translation>
    </message>
    <message>
        <source>A folder on the way to the file belongs to another user and others can write to it: nothing was written!</source>
        <translation>Uma pasta no caminho até o arquivo pertence a outro usuário e outros podem gravar nela: nada foi gravado!</translation>
    </message>
    <message>
        <source>Unable to cut the file to its size: %1</source>
        <translation>Não foi possível cortar o arquivo ao seu tamanho: %1</translation>
    </message>
    <message>
        <source>Unable to write the file to the disk: %1</source>
        <translation>Não foi possível gravar o arquivo no disco: %1</translation>
    </message>
    <message>
        <source>The file could not be noted in the segment-state file (%1): nothing was written to it!</source>
        <translation>Não foi possível anotar o arquivo no arquivo de estado dos segmentos (%1): nada foi gravado nele!</translation>
    </message>
</context>
<context>
    <name>FtpAddressCheck</name>
    <message>
        <source>The FTP address is not valid.</source>
        <translation>O endereço FTP não é válido.</translation>
    </message>
    <message>
        <source>The FTP address holds a control character (such as a line break) in its path or login; it was not used.</source>
        <translation>O endereço FTP contém um caractere de controle (como uma quebra de linha) no caminho ou no login; ele não foi usado.</translation>
    </message>
    <message>
        <source>The FTP address holds an encoded slash in its path; FTP cannot ask for such a name, so it was not used.</source>
        <translation>O endereço FTP contém uma barra codificada no caminho; o FTP não consegue pedir um nome assim, por isso ele não foi usado.</translation>
    </message>
</context>
<context>
    <name>FtpReply</name>
    <message>
        <source>The FTP server did not answer in time</source>
        <translation>O servidor FTP não respondeu a tempo</translation>
    </message>
    <message>
        <source>The FTP server closed the connection</source>
        <translation>O servidor FTP fechou a conexão</translation>
    </message>
    <message>
        <source>The FTP server sent an answer that cannot be read</source>
        <translation>O servidor FTP enviou uma resposta que não pode ser lida</translation>
    </message>
    <message>
        <source>The FTP server refused the connection: %1</source>
        <translation>O servidor FTP recusou a conexão: %1</translation>
    </message>
    <message>
        <source>The FTP server refused binary transfers: %1</source>
        <translation>O servidor FTP recusou transferências binárias: %1</translation>
    </message>
    <message>
        <source>The FTP server offers no passive data connection: %1</source>
        <translation>O servidor FTP não oferece conexão de dados passiva: %1</translation>
    </message>
    <message>
        <source>The FTP server cannot continue a transfer: %1</source>
        <translation>O servidor FTP não consegue retomar uma transferência: %1</translation>
    </message>
    <message>
        <source>Error while downloading %1: %2</source>
        <translation>Erro ao baixar %1: %2</translation>
    </message>
    <message>
        <source>Logging in to %1 failed: authentication required</source>
        <translation>Falha ao entrar em %1: autenticação necessária</translation>
    </message>
    <message>
        <source>The FTP data connection failed: %1</source>
        <translation>A conexão de dados FTP falhou: %1</translation>
    </message>
    <message>
        <source>The FTP server sent more data than the %1 bytes it announced</source>
        <translation>O servidor FTP enviou mais dados do que os %1 bytes anunciados</translation>
    </message>
    <message>
        <source>The FTP server ended the transfer after %1 of %2 bytes</source>
        <translation>O servidor FTP encerrou a transferência após %1 de %2 bytes</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>Operação cancelada</translation>
    </message>
    <message>
        <source>The FTP server sent an answer line longer than %1 bytes</source>
        <translation>O servidor FTP enviou uma linha de resposta com mais de %1 bytes</translation>
    </message>
</context>
<context>
    <name>GetHtmlFile</name>
    <message>
        <source>Get HTML File</source>
        <translation>Obter arquivo HTML</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obter</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL inválida!</translation>
    </message>
    <message>
        <source>Downloading ...</source>
        <translation>Baixando ...</translation>
    </message>
    <message>
        <source>The page is too large!</source>
        <translation>A página é grande demais!</translation>
    </message>
    <message>
        <source>The server did not answer in time!</source>
        <translation>O servidor não respondeu a tempo!</translation>
    </message>
</context>
<context>
    <name>GrabberWidget</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Capturador</translation>
    </message>
</context>
<context>
    <name>OwnFileDeletion</name>
    <message>
        <source>its download had already removed its own file</source>
        <translation>o download dele já havia removido o próprio arquivo</translation>
    </message>
    <message>
        <source>its download has not made a file</source>
        <translation>o download dele não criou nenhum arquivo</translation>
    </message>
    <message>
        <source>it is not the file its download left there</source>
        <translation>não é o arquivo que o download deixou ali</translation>
    </message>
    <message>
        <source>its download&apos;s own file is %1</source>
        <translation>o arquivo próprio do download é %1</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>bytes/sec</source>
        <translation>bytes/s</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>MB/s</source>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source> second</source>
        <translation> segundo</translation>
    </message>
    <message numerus="yes">
        <source> seconds</source>
        <translation>
            <numerusform> segundo</numerusform>
            <numerusform> segundos</numerusform>
        </translation>
    </message>
    <message>
        <source> minute </source>
        <translation> minuto </translation>
    </message>
    <message numerus="yes">
        <source> minutes </source>
        <translation>
            <numerusform> minuto </numerusform>
            <numerusform> minutos </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> secs</source>
        <translation>
            <numerusform> s</numerusform>
            <numerusform> s</numerusform>
        </translation>
    </message>
    <message>
        <source> hour </source>
        <translation> hora </translation>
    </message>
    <message numerus="yes">
        <source> hours </source>
        <translation>
            <numerusform> hora </numerusform>
            <numerusform> horas </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> mins</source>
        <translation>
            <numerusform> min</numerusform>
            <numerusform> min</numerusform>
        </translation>
    </message>
    <message>
        <source> day </source>
        <translation> dia </translation>
    </message>
    <message numerus="yes">
        <source> days </source>
        <translation>
            <numerusform> dia </numerusform>
            <numerusform> dias </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy type %1 chosen in the preferences is not supported</source>
        <translation>O tipo de proxy %1 escolhido nas preferências não é suportado</translation>
    </message>
    <message>
        <source>The proxy type %1 in %2 is not supported</source>
        <translation>O tipo de proxy %1 indicado em %2 não é suportado</translation>
    </message>
    <message>
        <source>No proxy address is set in the preferences</source>
        <translation>Nenhum endereço de proxy está definido nas preferências</translation>
    </message>
    <message>
        <source>The proxy address chosen in the preferences cannot be read</source>
        <translation>O endereço do proxy escolhido nas preferências não pode ser lido</translation>
    </message>
    <message>
        <source>The proxy address in %1 cannot be read</source>
        <translation>O endereço do proxy indicado em %1 não pode ser lido</translation>
    </message>
    <message>
        <source>The %1 proxy chosen in the preferences cannot carry %2 connections</source>
        <translation>O proxy %1 escolhido nas preferências não pode transportar conexões %2</translation>
    </message>
    <message>
        <source>The %1 proxy in %2 cannot carry %3 connections</source>
        <translation>O proxy %1 indicado em %2 não pode transportar conexões %3</translation>
    </message>
</context>
<context>
    <name>Setting</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexões</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Network Proxy</source>
        <translation>Proxy de rede</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>Browser Integration</source>
        <translation>Integração com navegadores</translation>
    </message>
    <message>
        <source>Sites Manager</source>
        <translation>Gerenciador de sites</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Show confirmation dialog on close</source>
        <translation>Pedir confirmação ao fechar</translation>
    </message>
    <message>
        <source>Show icon widget on startup</source>
        <translation>Mostrar o ícone flutuante ao iniciar</translation>
    </message>
    <message>
        <source>Confirm when deleting all files</source>
        <translation>Confirmar ao excluir todos os arquivos</translation>
    </message>
    <message>
        <source>Show start download dialog</source>
        <translation>Mostrar a janela de início do download</translation>
    </message>
    <message>
        <source>Minimize to tray icon</source>
        <translation>Minimizar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Minimize to tray on start up</source>
        <translation>Minimizar para a bandeja ao iniciar</translation>
    </message>
    <message>
        <source>Close to tray icon</source>
        <translation>Fechar para a bandeja do sistema</translation>
    </message>
    <message>
        <source>Check for update on start up</source>
        <translation>Verificar atualizações ao iniciar</translation>
    </message>
    <message>
        <source>If a file already exists :</source>
        <translation>Se o arquivo já existir :</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>On completion of downloads :</source>
        <translation>Ao concluir os downloads :</translation>
    </message>
    <message>
        <source>Show notification on completion of downloads</source>
        <translation>Mostrar notificação ao concluir os downloads</translation>
    </message>
    <message>
        <source>Show notification on errors</source>
        <translation>Mostrar notificação em caso de erros</translation>
    </message>
    <message>
        <source>Show download complete dialog</source>
        <translation>Mostrar a janela de download concluído</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Sair do gerenciador de downloads</translation>
    </message>
    <message>
        <source>Execute Command:</source>
        <translation>Executar comando:</translation>
    </message>
    <message>
        <source>Maximum number of segments per download :       </source>
        <translation>Máximo de segmentos por download :       </translation>
    </message>
    <message>
        <source>Maximum concurrent downloads :                                </source>
        <translation>Máximo de downloads simultâneos :                                </translation>
    </message>
    <message>
        <source>Download timeout after :                                        </source>
        <translation>Tempo limite do download :                                        </translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 segundos</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutos</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 minutos</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>Automatic Retries :</source>
        <translation>Novas tentativas automáticas :</translation>
    </message>
    <message>
        <source>Retry each :               </source>
        <translation>Tentar novamente a cada :               </translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>Maximum retries :  </source>
        <translation>Máximo de tentativas :  </translation>
    </message>
    <message>
        <source>Speed Limit :</source>
        <translation>Limite de velocidade :</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Velocidade máxima de download :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Escolha 0 KB/s para não limitar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitada</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>History :</source>
        <translation>Histórico :</translation>
    </message>
    <message>
        <source>Remember Finished Downloads</source>
        <translation>Lembrar downloads concluídos</translation>
    </message>
    <message>
        <source>Remember Cancelled/Failed Downloads</source>
        <translation>Lembrar downloads cancelados/com falha</translation>
    </message>
    <message>
        <source>Clear Download History</source>
        <translation>Limpar o histórico de downloads</translation>
    </message>
    <message>
        <source>Batch Downloads :</source>
        <translation>Downloads em lote :</translation>
    </message>
    <message>
        <source>User Agent :</source>
        <translation>Agente de usuário :</translation>
    </message>
    <message>
        <source>Default User Agent :</source>
        <translation>Agente de usuário padrão :</translation>
    </message>
    <message>
        <source>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</source>
        <translation>Mozilla/5.0 (X11; Ubuntu; Linux x86_64; rv:29.0) Gecko/20100101 Firefox/29.0</translation>
    </message>
    <message>
        <source>Alternating row colors</source>
        <translation>Cores alternadas nas linhas</translation>
    </message>
    <message>
        <source>Display progress bar without color gradient</source>
        <translation>Barra de progresso sem gradiente de cor</translation>
    </message>
    <message>
        <source>Display mode :</source>
        <translation>Modo de exibição :</translation>
    </message>
    <message>
        <source>Normal mode</source>
        <translation>Modo normal</translation>
    </message>
    <message>
        <source>Compact mode</source>
        <translation>Modo compacto</translation>
    </message>
    <message>
        <source>Change Style :</source>
        <translation>Mudar estilo :</translation>
    </message>
    <message>
        <source>Change Language :</source>
        <translation>Mudar idioma :</translation>
    </message>
    <message>
        <source>Timeout for notifications :</source>
        <translation>Duração das notificações :</translation>
    </message>
    <message>
        <source>5 seconds</source>
        <translation>5 segundos</translation>
    </message>
    <message>
        <source>7 seconds</source>
        <translation>7 segundos</translation>
    </message>
    <message>
        <source>20 seconds</source>
        <translation>20 segundos</translation>
    </message>
    <message>
        <source>60 seconds</source>
        <translation>60 segundos</translation>
    </message>
    <message>
        <source>Configure proxies for internet :</source>
        <translation>Configurar proxy para a internet :</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>Use system proxy</source>
        <translation>Usar o proxy do sistema</translation>
    </message>
    <message>
        <source>Manual proxy setting</source>
        <translation>Configuração manual do proxy</translation>
    </message>
    <message>
        <source>Proxy Settings :</source>
        <translation>Configurações do proxy :</translation>
    </message>
    <message>
        <source>Address: </source>
        <translation>Endereço: </translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>HTTP/HTTPS</source>
        <translation>HTTP/HTTPS</translation>
    </message>
    <message>
        <source>SOCKS v5</source>
        <translation>SOCKS v5</translation>
    </message>
    <message>
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>Start scheduled downloads at :</source>
        <translation>Iniciar downloads agendados às :</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Start download at :          </source>
        <translation>Iniciar download às :          </translation>
    </message>
    <message>
        <source>Days :</source>
        <translation>Dias :</translation>
    </message>
    <message>
        <source>Sunday         </source>
        <translation>Domingo         </translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Start download at :   </source>
        <translation>Iniciar download às :   </translation>
    </message>
    <message>
        <source>Stop all downloads at :</source>
        <translation>Parar todos os downloads às :</translation>
    </message>
    <message>
        <source>After all tasks are finished :</source>
        <translation>Quando todas as tarefas terminarem :</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Queue :</source>
        <translation>Fila :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Start now</source>
        <translation>Iniciar agora</translation>
    </message>
    <message>
        <source>Monitor clipboard</source>
        <translation>Monitorar a área de transferência</translation>
    </message>
    <message>
        <source>Auto start Youtube grabber on start up</source>
        <translation>Ativar o capturador do Youtube ao iniciar</translation>
    </message>
    <message>
        <source>Browser Integration Setup</source>
        <translation>Configuração da integração com navegadores</translation>
    </message>
    <message>
        <source>Browser integration :</source>
        <translation>Integração com navegadores :</translation>
    </message>
    <message>
        <source>Firefox</source>
        <translation>Firefox</translation>
    </message>
    <message>
        <source>Google Chrome</source>
        <translation>Google Chrome</translation>
    </message>
    <message>
        <source>Opera</source>
        <translation>Opera</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Edge</translation>
    </message>
    <message>
        <source>Safari</source>
        <translation>Safari</translation>
    </message>
    <message>
        <source>Ignored file types :</source>
        <translation>Tipos de arquivo ignorados :</translation>
    </message>
    <message>
        <source>Add file types to be ignored separated by spaces :</source>
        <translation>Adicione os tipos de arquivo a ignorar separados por espaços :</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Default download directory :</source>
        <translation>Pasta de download padrão :</translation>
    </message>
    <message>
        <source>Save files to :</source>
        <translation>Salvar arquivos em :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>All downloads should go into single directory</source>
        <translation>Todos os downloads em uma única pasta</translation>
    </message>
    <message>
        <source>Categorize downloads into separate folders</source>
        <translation>Separar os downloads em pastas por categoria</translation>
    </message>
    <message>
        <source>Category :</source>
        <translation>Categoria :</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compactados</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>File extensions associated with this category :</source>
        <translation>Extensões de arquivo desta categoria :</translation>
    </message>
    <message>
        <source>&lt;strong&gt;Note&lt;/strong&gt;: You can add more file types separated by spaces</source>
        <translation>&lt;strong&gt;Observação&lt;/strong&gt;: você pode adicionar mais tipos de arquivo separados por espaços</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>preferences</source>
        <translation>preferências</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>noun: the tab that lists the download queue</comment>
        <translation>Fila</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Press hold &amp;quot;Insert&amp;quot; or &amp;quot;F&amp;quot; key to prevent Kestrune from taking over the download.</source>
        <translation>&lt;b&gt;Observação:&lt;/b&gt; mantenha pressionada a tecla &amp;quot;Insert&amp;quot; ou &amp;quot;F&amp;quot; para impedir que o Kestrune assuma o download.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The chosen language applies when KestRune starts again.</source>
        <translation>O idioma escolhido será aplicado quando o KestRune for iniciado novamente.</translation>
    </message>
</context>
<context>
    <name>SingleApplication</name>
    <message>
        <source>Something that is not a lock file stands at %1, where KestRune keeps the lock that lets only one copy of it run. Remove it and start KestRune again.</source>
        <translation>Há algo que não é um arquivo de trava em %1, onde o KestRune guarda a trava que permite executar só uma cópia dele. Remova-o e inicie o KestRune novamente.</translation>
    </message>
    <message>
        <source>KestRune cannot use the lock that lets only one copy of it run, %1: %2</source>
        <translation>O KestRune não pode usar a trava que permite executar só uma cópia dele, %1: %2</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <translation>não é uma pasta</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>ela pertence a outro usuário</translation>
    </message>
    <message>
        <source>other users may enter it, and that cannot be changed</source>
        <translation>outros usuários podem entrar nela, e isso não pode ser mudado</translation>
    </message>
    <message>
        <source>KestRune cannot use its folder %1, which holds the lock that lets only one copy of it run and the downloads handed over to it: %2. Nothing was started; start KestRune again once the folder can be used.</source>
        <translation>O KestRune não pode usar a pasta %1, que guarda a trava que permite executar só uma cópia dele e os downloads entregues a ele: %2. Nada foi iniciado; inicie o KestRune de novo quando a pasta puder ser usada.</translation>
    </message>
</context>
<context>
    <name>SiteLoginStore</name>
    <message>
        <source>site logins</source>
        <translation>logins de sites</translation>
    </message>
</context>
<context>
    <name>StoreWriteReport</name>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>An update is available for kestRune.
Do you wish to download? </source>
        <translation>Há uma atualização disponível do kestRune.
Deseja baixá-la? </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>WidgetIcon</name>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
</context>
<context>
    <name>downCompleteDialog</name>
    <message>
        <source>Download Complete</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Tamanho do arquivo :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Endereço :</translation>
    </message>
    <message>
        <source>File saved as :</source>
        <translation>Arquivo salvo como :</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Tamanho do arquivo : </translation>
    </message>
</context>
<context>
    <name>kestRune</name>
    <message>
        <source>Kestrune Download Manager</source>
        <translation>Gerenciador de downloads Kestrune</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>All Downloads</source>
        <translation>Todos os downloads</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Com falha</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelados</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluídos</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compactados</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Est. Time</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Started On</source>
        <translation>Iniciado em</translation>
    </message>
    <message>
        <source>Finished On</source>
        <translation>Concluído em</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segmentos</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>On completion of downloads</source>
        <translation>Ao concluir os downloads</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Adicionar URL</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir todos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <translation>Cancelar todos</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Relatar um erro</translation>
    </message>
    <message>
        <source>Check for an update</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Visit Website</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Grabber</source>
        <translation>Capturador</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Grabs flash videos from Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Captura vídeos flash do Youtube&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>From text file</source>
        <translation>De arquivo de texto</translation>
    </message>
    <message>
        <source>From html file</source>
        <translation>De arquivo HTML</translation>
    </message>
    <message>
        <source>Add Metalink</source>
        <translation>Adicionar Metalink</translation>
    </message>
    <message>
        <source>From http link</source>
        <translation>De link HTTP</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todos</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Agendador</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Batch Download</source>
        <translation>Download em lote</translation>
    </message>
    <message>
        <source>Stop Scheduler</source>
        <translation>Parar o agendador</translation>
    </message>
    <message>
        <source>Exit download manager</source>
        <translation>Sair do gerenciador de downloads</translation>
    </message>
    <message>
        <source>Turn off computer</source>
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Add Batch Download</source>
        <translation>Adicionar download em lote</translation>
    </message>
    <message>
        <source>Add Youtube URL</source>
        <translation>Adicionar URL do Youtube</translation>
    </message>
    <message>
        <source>No active downloads!</source>
        <translation>Nenhum download ativo!</translation>
    </message>
    <message>
        <source>Kestrune will exit in 60 seconds!</source>
        <translation>O Kestrune será fechado em 60 segundos!</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualizar</translation>
    </message>
    <message>
        <source>Delete From Disk       </source>
        <translation>Excluir do disco       </translation>
    </message>
    <message>
        <source>Redownload</source>
        <translation>Baixar novamente</translation>
    </message>
    <message>
        <source>Copy Download Url   </source>
        <translation>Copiar URL do download   </translation>
    </message>
    <message>
        <source>Refresh Download   </source>
        <translation>Renovar download   </translation>
    </message>
    <message>
        <source>Force Download   </source>
        <translation>Forçar download   </translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Para o topo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Para o fim</translation>
    </message>
    <message>
        <source>Speed Limit</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>Unlimited!</source>
        <translation>Ilimitada!</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Add One Segment   </source>
        <translation>Adicionar um segmento   </translation>
    </message>
    <message>
        <source>Remove One Segment   </source>
        <translation>Remover um segmento   </translation>
    </message>
    <message>
        <source>Download Information   </source>
        <translation>Informações do download   </translation>
    </message>
    <message>
        <source>KestRune</source>
        <translation>KestRune</translation>
    </message>
    <message>
        <source>Are you sure you want to exit KestRune?</source>
        <translation>Tem certeza de que deseja sair do KestRune?</translation>
    </message>
    <message>
        <source>bytes</source>
        <translation>bytes</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Youtube Grabber</source>
        <translation>Capturador do Youtube</translation>
    </message>
    <message>
        <source>Grabber enabled!</source>
        <translation>Capturador ativado!</translation>
    </message>
    <message>
        <source>Grabber disabled!</source>
        <translation>Capturador desativado!</translation>
    </message>
    <message>
        <source>Parsing failed!</source>
        <translation>Falha na análise!</translation>
    </message>
    <message>
        <source>Parsing done!</source>
        <translation>Análise concluída!</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>The latest version of Kestrune is already installed.</source>
        <translation>A versão mais recente do Kestrune já está instalada.</translation>
    </message>
    <message>
        <source>Completed!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>downloaded successfully!</source>
        <translation>baixado com sucesso!</translation>
    </message>
    <message>
        <source>Total Links: </source>
        <translation>Total de links: </translation>
    </message>
    <message>
        <source>New Youtube Download</source>
        <translation>Novo download do Youtube</translation>
    </message>
    <message>
        <source>Download Started!</source>
        <translation>Download iniciado!</translation>
    </message>
    <message>
        <source>URL and cookies have been updated. Click resume to start the download!</source>
        <translation>A URL e os cookies foram atualizados. Clique em Retomar para iniciar o download!</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Starting</source>
        <translation>Iniciando</translation>
    </message>
    <message>
        <source>Computing hash</source>
        <translation>Calculando o checksum</translation>
    </message>
    <message>
        <source>     Original Hash:  </source>
        <translation>     Checksum original:  </translation>
    </message>
    <message>
        <source>Computed Hash:  </source>
        <translation>Checksum calculado:  </translation>
    </message>
    <message>
        <source>Checksum Result</source>
        <translation>Resultado do checksum</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!</source>
        <translation>Você tem downloads não concluídos!</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel all downloads?</source>
        <translation>Tem certeza de que deseja cancelar todos os downloads?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all downloads?</source>
        <translation>Tem certeza de que deseja excluir todos os downloads?</translation>
    </message>
    <message>
        <source>Deleting all running downloads would cancel the running downloads!</source>
        <translation>Excluir todos os downloads em andamento vai cancelá-los!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all running downloads?</source>
        <translation>Tem certeza de que deseja excluir todos os downloads em andamento?</translation>
    </message>
    <message>
        <source>Deleting all paused downloads would cancel the paused downloads!</source>
        <translation>Excluir todos os downloads pausados vai cancelá-los!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all paused downloads?</source>
        <translation>Tem certeza de que deseja excluir todos os downloads pausados?</translation>
    </message>
    <message>
        <source>Deleting all downloads would cancel the running/paused downloads!</source>
        <translation>Excluir todos os downloads vai cancelar os que estão em andamento ou pausados!</translation>
    </message>
    <message>
        <source>Deleting the file would Cancel the Download!.
Do you want to delete the file?</source>
        <translation>Excluir o arquivo vai cancelar o download!
Deseja excluir o arquivo?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the download?
</source>
        <translation>Tem certeza de que deseja cancelar o download?
</translation>
    </message>
    <message>
        <source>Redownloading</source>
        <translation>Baixando novamente</translation>
    </message>
    <message>
        <source>Failed!</source>
        <translation>Falhou!</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>o download falhou</translation>
    </message>
    <message>
        <source>Scheduler Alert</source>
        <translation>Alerta do agendador</translation>
    </message>
    <message>
        <source>All downloads completed</source>
        <translation>Todos os downloads concluídos</translation>
    </message>
    <message>
        <source>The computer will be Shutdown in one minute!</source>
        <translation>O computador será desligado em um minuto!</translation>
    </message>
    <message>
        <source>kestRune</source>
        <translation>kestRune</translation>
    </message>
    <message>
        <source>Internet connection working</source>
        <translation>Conexão com a internet funcionando</translation>
    </message>
    <message>
        <source>Please check your internet connection</source>
        <translation>Verifique sua conexão com a internet</translation>
    </message>
    <message>
        <source>All downloads in custom queue would start at </source>
        <translation>Todos os downloads da fila personalizada começarão às </translation>
    </message>
    <message>
        <source>All paused and queued downloads would start at </source>
        <translation>Todos os downloads pausados e na fila começarão às </translation>
    </message>
    <message>
        <source>Scheduler running</source>
        <translation>Agendador em execução</translation>
    </message>
    <message>
        <source>All paused and queued downloads are being resumed!</source>
        <translation>Retomando todos os downloads pausados e na fila!</translation>
    </message>
    <message>
        <source>All running downloads are being paused!</source>
        <translation>Pausando todos os downloads em andamento!</translation>
    </message>
    <message>
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message>
        <source>The URL provided is invalid. Please check the URL!</source>
        <translation>A URL informada é inválida. Verifique a URL!</translation>
    </message>
    <message>
        <source>File Exists</source>
        <translation>O arquivo existe</translation>
    </message>
    <message>
        <source>File already exists!         </source>
        <translation>O arquivo já existe!         </translation>
    </message>
    <message>
        <source>Show/Hide icon widget</source>
        <translation>Mostrar/ocultar o ícone flutuante</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Download Completed!</source>
        <translation>Download concluído!</translation>
    </message>
    <message>
        <source>Download Error!</source>
        <translation>Erro no download!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>No urls found!</source>
        <translation>Nenhuma URL encontrada!</translation>
    </message>
    <message>
        <source>download history</source>
        <translation>histórico de downloads</translation>
    </message>
    <message>
        <source>download list</source>
        <translation>lista de downloads</translation>
    </message>
    <message>
        <source>segment-state file</source>
        <translation>arquivo de estado dos segmentos</translation>
    </message>
    <message>
        <source>Could not save the %1</source>
        <translation>Não foi possível salvar: %1</translation>
    </message>
    <message>
        <source>%1: %2
Its earlier content is kept.</source>
        <translation>%1: %2
O conteúdo anterior foi mantido.</translation>
    </message>
    <message>
        <source>Downloads wait to be saved</source>
        <translation>Downloads aguardam ser salvos</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1: %2).
New downloads wait, sending nothing and making no file, until it is saved; it is tried again every few seconds.</source>
        <translation>A lista de downloads não pôde ser salva (%1: %2).
Novos downloads aguardam, sem enviar nada nem criar arquivo, até que ela seja salva; uma nova tentativa é feita a cada poucos segundos.</translation>
    </message>
    <message>
        <source>Downloads not kept</source>
        <translation>Downloads não mantidos</translation>
    </message>
    <message>
        <source>The download list could not be saved (%1), so these downloads are not kept:
%2</source>
        <translation>A lista de downloads não pôde ser salva (%1), portanto estes downloads não são mantidos:
%2</translation>
    </message>
    <message>
        <source>The list could not be exported: %1</source>
        <translation>Não foi possível exportar a lista: %1</translation>
    </message>
    <message>
        <source>Not all of the list could be written; the disk may be full.</source>
        <translation>Não foi possível gravar a lista inteira; o disco pode estar cheio.</translation>
    </message>
    <message>
        <source>window state</source>
        <translation>estado da janela</translation>
    </message>
    <message>
        <source>Add URL</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Adicionar URL</translation>
    </message>
    <message>
        <source>Resume</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Excluir todos</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Cancel All</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Cancelar todos</translation>
    </message>
    <message>
        <source>Grabber</source>
        <comment>short label beside the icon in the tool bar</comment>
        <translation>Capturador</translation>
    </message>
    <message>
        <source>Failed</source>
        <comment>status of one download in its table row</comment>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <comment>status of one download in its table row</comment>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>You have some unfinished downloads!
Are you sure you want to exit?</source>
        <translation>Você tem downloads não concluídos!
Tem certeza de que deseja sair?</translation>
    </message>
    <message>
        <source>These files were left as they are:
%1</source>
        <translation>Estes arquivos foram deixados como estão:
%1</translation>
    </message>
    <message>
        <source>Its caller stopped waiting before it could be saved, so it was not taken</source>
        <translation>Quem o chamou parou de esperar antes que pudesse ser salvo, por isso não foi aceito</translation>
    </message>
</context>
<context>
    <name>refreshDownload</name>
    <message>
        <source>Refresh Download</source>
        <translation>Renovar download</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Texto dos cookies:</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referenciador:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Try again later</source>
        <translation>Tente novamente mais tarde</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Open the referrer url and start the download again in browser. When the new download is transferred to kestrune, the url and cookies will get refreshed automatically. Alternately you can also paste the new url and cookies manually.</source>
        <translation>Abra a URL do referenciador e inicie o download de novo no navegador. Quando o novo download for enviado ao Kestrune, a URL e os cookies serão renovados automaticamente. Você também pode colar a nova URL e os cookies manualmente.</translation>
    </message>
    <message>
        <source>No valid referrer url is available! You need to paste the new url and cookies manually.</source>
        <translation>Nenhuma URL de referenciador válida disponível! Você precisa colar a nova URL e os cookies manualmente.</translation>
    </message>
    <message>
        <source>Waiting for new url and cookies ...</source>
        <translation>Aguardando nova URL e cookies ...</translation>
    </message>
</context>
<context>
    <name>startDownload</name>
    <message>
        <source>New Download</source>
        <translation>Novo download</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Save to:</source>
        <translation>Salvar em:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remember this path for &quot;Default&quot; download directory</source>
        <translation>Lembrar este caminho como pasta de download &quot;Padrão&quot;</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nome do arquivo:</translation>
    </message>
    <message>
        <source>[optional]</source>
        <translation>[opcional]</translation>
    </message>
    <message>
        <source>Number of Segments :   </source>
        <translation>Número de segmentos :   </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Advanced :</source>
        <translation>Avançado :</translation>
    </message>
    <message>
        <source>Referrer:</source>
        <translation>Referenciador:</translation>
    </message>
    <message>
        <source>Cookie string:</source>
        <translation>Texto dos cookies:</translation>
    </message>
    <message>
        <source>Cookie file:</source>
        <translation>Arquivo de cookies:</translation>
    </message>
    <message>
        <source>Post data:</source>
        <translation>Dados POST:</translation>
    </message>
    <message>
        <source>Checksum:</source>
        <translation>Checksum:</translation>
    </message>
    <message>
        <source>             User Agent:</source>
        <translation>             Agente de usuário:</translation>
    </message>
    <message>
        <source>Max download speed :</source>
        <translation>Velocidade máxima de download :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Choose 0 KB/s for no limit&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Escolha 0 KB/s para não limitar&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Ilimitada</translation>
    </message>
    <message>
        <source> KB/s</source>
        <translation> KB/s</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Invalid URL!</source>
        <translation>URL inválida!</translation>
    </message>
    <message>
        <source>Invalid Destination or you don&apos;t have write permissions for the current destination!</source>
        <translation>Destino inválido ou você não tem permissão de gravação no destino atual!</translation>
    </message>
    <message>
        <source>Queue</source>
        <comment>verb: put the download in the queue instead of starting it</comment>
        <translation>Enfileirar</translation>
    </message>
</context>
</TS>
